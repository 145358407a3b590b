// The entries of the save and load menus: the slot's name, the stage it was
// saved at and when, as the player's own date text ("2026/12/13 14:05").
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "data/types.h"

namespace sorvane {

// "2026/12/13 14:05": year, month, day, hour and minute in local time.
QString slotDateText(const QDateTime& when);

// `name` ("[3]", "[自動]") followed by the stage label of `stage` (the [save]
// value of config.ini, 99 for none) and the date `saved`; without a file,
// `name` + " データがありません".
QString slotCaption(const QString& name, i32 stage, std::optional<QDateTime> saved);

}  // namespace sorvane
