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

// Built late, a tool that follows the caret reads it at once, as it would have all along.
void TMainForm::CreateInspectorWidgets() {
    AddTool(
        "ID_INTER", "Data interpreter",
        [this] {
            FInterpreterForm = new TInterpreterWidgetForm({[this] { return Editor1; }});
            if (Follows(oAutoInspect)) FInterpreterForm->RefreshDataList();
            return FInterpreterForm;
        },
        {302, 408}, true, "ID_SCRIPT");
    AddTool(
        "ID_BIT", "Bit editor",
        [this] {
            FBitEditorForm = new TBitEditorWidgetForm(
                {[this] { return Editor1; }, [this](const QString& text) { Notify(text); }});
            if (Follows(oAutoBitRead)) FBitEditorForm->BtnReadClick();
            return FBitEditorForm;
        },
        {242, 107}, false, "ID_SCRIPT");
    AddTool(
        "ID_CONV", "Converter",
        [this] { return new TConverterWidgetForm({[this] { return Editor1; }}); }, {259, 166},
        true);
}

} // namespace octaro
