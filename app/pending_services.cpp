/*
 * Gives the oscillator's show command an empty body, so calling it does nothing.
 */
#include "app/pending_services.h"

void Oscillator_Show() {}
