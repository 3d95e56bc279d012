/*
 * Makes the backup collection create TWidgetBackup items.
 */
#include "WidgetBackup.h"

namespace octaro {

std::unique_ptr<TCollectionItem> TWidgetBackups::CreateItem() const {
    return std::make_unique<TWidgetBackup>();
}

} // namespace octaro
