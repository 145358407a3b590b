// When the hints come and go: a hint shows once the pointer has rested for
// the delay (1000 ms between battles, 10 ms on the battlefield, where the
// labels are read at a glance) and stays for 30 seconds.
#pragma once

namespace sorvane::hints {

constexpr int kPagesDelayMs = 1000, kBattleDelayMs = 10, kShownMs = 30000;

// Puts the timing in force for the whole application (once is enough).
void install();
void setDelay(int ms);
int delay();

}  // namespace sorvane::hints
