#pragma once

// How the desktop program asks the system for memory.
namespace app {

// Large blocks (tables of records, pictures) each get their own mapping and go back to the
// system when freed. Without it the C library raises that limit whenever such a block is
// freed, after which later large blocks come from the heap and stay resident when freed:
// a window closed or a table rebuilt would leave its memory behind. The threads that build
// tables allocate from the one heap too, instead of each keeping a heap of its own with what
// it freed. Call once, first.
void nastavPridelovaniPameti();

} // namespace app
