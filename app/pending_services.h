#pragma once
// The commands of the two windows not built yet, the oscillator and the help window: their
// menu entries do nothing until those windows exist.

class QString;
void Oscillator_Show();
void Help_Open(const QString& mode);
