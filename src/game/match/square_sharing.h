// Keeps every token in sight when several stand on one square of the ring. On a safe square all of them stand in a
// circle; on any other, those of one colour do.
#pragma once

namespace kestrune {

class TokenScript;

// Rearranges those that `token` is about to leave behind.
void NotifyDeparture(TokenScript& token);
// Arranges the square on which `token` has stopped.
void CheckGrouping(TokenScript& token);

}  // namespace kestrune
