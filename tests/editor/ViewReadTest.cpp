// What the view reads of its document it reads by position: painting and copying never move the
// document's own position, which stays where the last edit or caret move left it.
#include "EditorFixture.h"

#include <functional>

using namespace octaro;
using namespace octaro::test;

class ViewReadTest : public QObject {
    Q_OBJECT

private slots:
    void readingLeavesTheDocumentsPositionAlone() {
        TEditorFixture f(Counting(4096));
        f.Editor->SetCaretPosition(100);
        f.Editor->SetSelCount(40);
        const struct {
            const char* Name;
            std::function<void()> Read;
        } reads[] = {
            {"paint", [&] { f.Editor->Render(); }},
            {"copy-hex", [&] { QCOMPARE(f.Editor->CopySelectionAsText().size(), 80); }},
            {"copy-text",
             [&] {
                 f.Editor->SetActivePane(TvgHexEditor::apText);
                 QCOMPARE(f.Editor->CopySelectionAsText(), Counting(140).mid(100));
             }},
        };
        for (const auto& r : reads) {
            // action: the position somewhere else than the caret, as an edit may leave it
            f.Stream->SetPos(7);
            f.Stream->Moves = 0;
            r.Read();
            // check
            QVERIFY2(f.Stream->Moves == 0, r.Name);
            QVERIFY2(f.Stream->GetPos() == 7, r.Name);
        }
    }
};

QTEST_MAIN(ViewReadTest)
#include "ViewReadTest.moc"
