#include "app/pending_services.h"

#include <QString>

void Oscillator_Show() {}
void Help_Open(const QString&) {}
