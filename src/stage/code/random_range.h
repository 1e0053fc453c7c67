// Random integers between two bounds for code, conditions and commands.
#pragma once

// low + draw mod (high − low + 1), where low and high are the two bounds in
// order (authors may give them either way round). The span is taken in 64
// bits, so even −2147483648…2147483647 draws inside the bounds. `draw` is one
// draw of the stage's generator (0…32767); exactly one is used even when the
// bounds are equal, so the generator advances the same way every time.
int RandomBetween(int boundA, int boundB, int draw);
