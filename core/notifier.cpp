/*
 * The single Notifier, made on first call and kept for the run.
 */
#include "core/notifier.h"

Notifier& notifier() {
    static Notifier n;
    return n;
}
