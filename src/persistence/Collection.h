// Collections: a property holding an ordered list of items, streamed with the owner.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

namespace octaro {

class TCollection;

// An item's Q_PROPERTYs are streamed by the same rules as a component's.
class TCollectionItem : public QObject {
    Q_OBJECT
public:
    TCollection* Collection() const { return FCollection; }
    // Position in the owning collection, -1 when the item belongs to none.
    int Index() const;

private:
    friend class TCollection;
    TCollection* FCollection = nullptr;
};

// Owns its items. A descendant names the class of its items by overriding CreateItem; the
// reader fills a collection through Add, so every item comes from that factory.
class TCollection : public QObject {
    Q_OBJECT
public:
    explicit TCollection(QObject* parent = nullptr);
    ~TCollection() override;

    int Count() const { return int(FItems.size()); }
    // Raises std::out_of_range outside [0, Count).
    TCollectionItem* Item(int index) const;
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();
    // Replaces the items by new ones carrying copies of the source items' stored properties.
    void Assign(const TCollection& source);

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() const = 0;

private:
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

} // namespace octaro
