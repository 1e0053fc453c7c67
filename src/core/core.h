// core: the conventions every layer shares: the two log files, checked
// indexing into game containers, close requests, the game's random numbers
// and the runtime context that holds the process-wide instances.
#pragma once

#include "core/checked_index.h"
#include "core/close_request.h"
#include "core/error_box.h"
#include "core/exit_status.h"
#include "core/log.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/requests.h"
#include "core/runtime.h"
#include "core/thread.h"
