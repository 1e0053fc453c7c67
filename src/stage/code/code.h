// Code expressions ("コードの実行"): the evaluator on the text, code compiled
// at stage set-up, RunCode, and the operators, status ranges and random
// ranges that the status command and the conditions share with them.
#pragma once

#include "stage/code/apply_operator.h"
#include "stage/code/code_host.h"
#include "stage/code/code_text_eval.h"
#include "stage/code/compiled_code.h"
#include "stage/code/random_range.h"
#include "stage/code/run_code.h"
#include "stage/code/status_table.h"
