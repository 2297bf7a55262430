#pragma once

// Puts every program-wide value back to its start; tests call it before each test.
void reset_all_state();
