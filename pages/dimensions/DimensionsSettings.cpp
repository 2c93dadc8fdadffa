/*
 * Keeps the dimensions page's series and model position as two integers under the Page3 key of the
 * settings store. StoredModel starts from 0, which is what it returns when nothing can be read.
 */
#include "pages/dimensions/DimensionsSettings.h"

#include <QString>

namespace {

const QString Page3Key = QStringLiteral("\\Page3");
const QString CoolerTypeValue = QStringLiteral("CoolerType");
const QString CoolerTypeComboValue = QStringLiteral("CoolerTypeCombo");

} // namespace

TCoolerType TStoreDimensionsSettings::StoredSeries() const {
    return Reg.ReadSeries(Page3Key);
}

int32_t TStoreDimensionsSettings::StoredModel() const {
    int32_t model = 0;
    Reg.ReadInteger(model, Page3Key, CoolerTypeComboValue);
    return model;
}

void TStoreDimensionsSettings::Store(int32_t Series, int32_t Model) {
    Reg.WriteInteger(Series, Page3Key, CoolerTypeValue);
    Reg.WriteInteger(Model, Page3Key, CoolerTypeComboValue);
}
