// The data version this program writes at the head of every file, and the
// version of the file being loaded or saved right now.
#pragma once

constexpr int DATA_VERSION = 576;

#define QUORVEL_VERSION_TEXT "0.1"
