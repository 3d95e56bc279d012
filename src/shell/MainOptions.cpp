// The option switches and the visual style of the main window.
#include "MainUnit.h"
#include "VisualStyles.h"

namespace octaro {

void TMainForm::SetOctaroOption(TOctaroOption option, bool on) {
    FOctaroOptions.setFlag(option, on);
}

QString TMainForm::VisualStyleName() const {
    return VisualStyleNames[size_t(FVisualStyle)];
}

bool TMainForm::SetVisualStyleName(const QString& name) {
    const int index = VisualStyleIndex(name);
    if (index < 0) return false;
    ApplyVisualStyle(index);
    return true;
}

} // namespace octaro
