// core: the conventions every layer shares: the two log files, checked
// indexing into game containers, close requests and message boxes, the exit
// status, the game's random numbers, threads and cross-thread requests.
#pragma once

#include "core/checked_index.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/requests.h"
#include "core/thread.h"
