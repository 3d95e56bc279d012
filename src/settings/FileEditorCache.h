// The editor cache as a folder of small files, one per file name, named by the name's key.
#pragma once

#include "EditorCache.h"

namespace octaro {

class TFileEditorCache : public TEditorCache {
public:
    // `folder` is made when the first view is kept; its parent must exist.
    explicit TFileEditorCache(QString folder) : FFolder(std::move(folder)) {}

    bool HasCachedView(const QString& fileName) override;
    void LoadCachedView(const QString& fileName, QByteArray& viewState) override;
    QString SaveCachedView(const QString& fileName, const QByteArray& viewState) override;
    void ClearCachedViews() override;

    QString EntryPath(const QString& fileName) const;

private:
    QString FFolder;
};

} // namespace octaro
