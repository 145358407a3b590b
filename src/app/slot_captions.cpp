/*
 * Builds the save and load menu entries: the slot name, then either a no-data note or the stage
 * label followed by the local save time.
 */
#include "app/slot_captions.h"

#include "campaign/save_slot.h"
#include "text/translate.h"
#include "view/view_style.h"

namespace sorvane {

QString slotDateText(const QDateTime& when) { return when.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm")); }

QString slotCaption(const QString& name, i32 stage, std::optional<QDateTime> saved) {
  if (!saved) return name + style::text(sorvane::tr(" データがありません"));
  return name + QStringLiteral("  ") + style::text(slotStageLabel(stage)) + slotDateText(*saved);
}

}  // namespace sorvane
