// What a saved layout keeps of one docked widget, and the collection of them a dock area
// streams as its Widgets.
#pragma once

#include "Collection.h"
#include "vgTypes.h"

#include <QString>

namespace octaro {

class TWidgetBackup : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(double Width MEMBER Width)
    Q_PROPERTY(double Height MEMBER Height)
    Q_PROPERTY(double Left MEMBER Left)
    Q_PROPERTY(double Top MEMBER Top)
    Q_PROPERTY(octaro::vg::TvgAlign Align MEMBER Align)
    Q_PROPERTY(QString UniqueID MEMBER UniqueID)
    Q_PROPERTY(QString WidgetClass MEMBER WidgetClass)
    Q_CLASSINFO("default:Width", "0")
    Q_CLASSINFO("default:Height", "0")
    Q_CLASSINFO("default:Left", "0")
    Q_CLASSINFO("default:Top", "0")
    Q_CLASSINFO("default:UniqueID", "")
    Q_CLASSINFO("default:WidgetClass", "")

public:
    double Width = 0;
    double Height = 0;
    double Left = 0; // within the docker
    double Top = 0;
    TvgAlign Align = vaNone; // always written
    QString UniqueID;
    QString WidgetClass; // written for the record, never used on reading
};

class TWidgetBackups : public TCollection {
    Q_OBJECT

public:
    using TCollection::TCollection;
    TWidgetBackup* Items(int index) const { return static_cast<TWidgetBackup*>(Item(index)); }
    TWidgetBackup* AddBackup() { return static_cast<TWidgetBackup*>(Add()); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override;
};

} // namespace octaro
