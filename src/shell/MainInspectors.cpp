// The tools that read the bytes at the caret: the data interpreter, the converter and the bit
// editor.
#include "MainUnit.h"
#include "Widget_BitEditor.h"
#include "Widget_Converter.h"
#include "Widget_Template.h"
#include "Widget_interpreter.h"
#include "vgDockableWidget.h"
#include "vgHexEditor.h"

#include <algorithm>

namespace octaro {

void TMainForm::InsertWidgetBefore(TTemplateWidgetForm* window, const char* before) {
    auto at = std::find_if(FWidgets.begin(), FWidgets.end(), [before](TTemplateWidgetForm* w) {
        return before && w->Widget->UniqueID() == before;
    });
    FWidgets.insert(at, window);
}

void TMainForm::CreateInspectorWidgets() {
    auto editor = [this] { return Editor1; };
    FInterpreterForm = new TInterpreterWidgetForm({editor});
    FBitEditorForm =
        new TBitEditorWidgetForm({editor, [this](const QString& text) { Notify(text); }});
    auto* converter = new TConverterWidgetForm({editor});
    InsertWidgetBefore(new TTemplateWidgetForm("ID_INTER", "Data interpreter", FInterpreterForm,
                                               {302, 408}, true, this),
                       "ID_SCRIPT");
    InsertWidgetBefore(
        new TTemplateWidgetForm("ID_BIT", "Bit editor", FBitEditorForm, {242, 107}, false, this),
        "ID_SCRIPT");
    InsertWidgetBefore(
        new TTemplateWidgetForm("ID_CONV", "Converter", converter, {259, 166}, true, this),
        nullptr);
}

} // namespace octaro
