// The "Comparator" widget: two open documents compared byte by byte over a range, the positions
// where they differ (or are equal) listed, and a double click on one moving the editor there.
#pragma once

#include "DocumentCompare.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace octaro {

class TCompareModel;
class TStateStream;
class TToolGrid;
class TvgHexEditor;

class TCompareWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<TvgHexEditor*()> Editor; // the focused editor
        // The wait layer; while it shows, only Escape reaches the program.
        std::function<void(const QString&)> ShowWait;
        std::function<void()> HideWait;
        std::function<void(int64_t done, int64_t total)> WaitProgress;
        std::function<bool()> WaitCancelled;
    };
    struct TDocumentEntry {
        QString FileName;
        TStateStream* Document;
    };

    explicit TCompareWidgetForm(THost host, QWidget* parent = nullptr);

    // The open documents in the order of the document list; a chosen document no longer
    // among them is forgotten, with the results that came from it.
    void SetDocuments(const std::vector<TDocumentEntry>& documents);

    TStateStream* Doc1() const { return FDoc1; }
    TStateStream* Doc2() const { return FDoc2; }
    // The range the two boxes give now.
    TCompareRange Range() const;

    TToolGrid* List;
    QComboBox* SelDoc1;
    QComboBox* SelDoc2;
    QLineEdit* TxtStart;
    QLineEdit* TxtStop;
    QPushButton* BtnFromSel;
    QPushButton* BtnFromSmallest;
    QCheckBox* ChkEqual;
    QPushButton* BtnCompare;

    void BtnCompareClick();
    void ListDblClick();

private:
    QWidget* CreateSettings();
    void Connect();
    void SelDocChange(QComboBox* box, TStateStream*& document);
    void UpdateCompareButton();
    void BtnFromSelClick();
    void BtnFromSmallestClick();
    void ShowRange(int64_t start, int64_t stop);
    bool Progress(int64_t done, int64_t total);

    THost FHost;
    TCompareModel* FModel;
    std::vector<TDocumentEntry> FDocuments;
    TStateStream* FDoc1 = nullptr;
    TStateStream* FDoc2 = nullptr;
    QElapsedTimer FTick; // since the window last painted during a comparison
};

} // namespace octaro
