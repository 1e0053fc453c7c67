// The play record's services for the scenes: starting play, the result of a
// stage, saves and progress, carried values, rankings, popup menus and the
// save list. One include for a scene that uses several of them.
#pragma once

#include "app/play/carried_values.h"
#include "app/play/play_start.h"
#include "app/play/progress.h"
#include "app/play/ranking_services.h"
#include "app/play/stage_result.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/save_list.h"
