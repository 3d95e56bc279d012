// The view of each file as the editor last showed it, kept by file name from one run to the
// next, so that a file opened again comes back as it was left.
#pragma once

#include <QByteArray>
#include <QString>

namespace octaro {

class TEditorCache {
public:
    virtual ~TEditorCache() = default;
    virtual bool HasCachedView(const QString& fileName) = 0;
    // Replaces `viewState` by the view kept for `fileName`; leaves it alone when none is kept.
    virtual void LoadCachedView(const QString& fileName, QByteArray& viewState) = 0;
    // Keeps `viewState` as the view of `fileName`, in place of the one kept before. Returns why
    // it could not, empty when it was kept.
    virtual QString SaveCachedView(const QString& fileName, const QByteArray& viewState) = 0;
    // Forgets every kept view, stopping quietly at the first that cannot be forgotten.
    virtual void ClearCachedViews() = 0;
};

} // namespace octaro
