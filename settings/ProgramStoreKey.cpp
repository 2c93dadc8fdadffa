/*
 * Picks the settings-store key by edition: the US edition has its own key, and every other edition
 * shares one.
 */
#include "settings/ProgramStoreKey.h"

QString ProgramStoreKey(TEdition Edition) {
    return Edition == TEdition::US ? QStringLiteral("\\Software\\Brenvik\\Brenvik Cooler US")
                                   : QStringLiteral("\\Software\\Kylvane");
}
