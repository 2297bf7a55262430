/*
 * Each of these returns at once and does nothing.
 */
#include "core/pending_services.h"

#include <QString>

void MIDI_Setup_Show() {}

void Oscillator_Show() {}
void Help_Open(const QString&) {}
