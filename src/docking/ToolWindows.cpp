/*
 * Keeps tools in list order, each pairing an id with a build function and the window that build
 * returned, so that windows are made on first request.
 */
#include "ToolWindows.h"

#include <QScopeGuard>
#include <algorithm>

namespace octaro {

void TToolWindows::Add(const QString& id, TBuild build, const QString& before) {
    const auto at = std::find_if(FTools.begin(), FTools.end(), [&before](const TTool& tool) {
        // An empty or unknown `before` matches nothing, so find_if returns end and the tool is
        // appended.
        return !before.isEmpty() && tool.Id == before;
    });
    FTools.insert(at, TTool{id, std::move(build)});
}

TToolWindows::TTool* TToolWindows::Find(const QString& id) {
    const auto at = std::find_if(FTools.begin(), FTools.end(),
                                 [&id](const TTool& tool) { return tool.Id == id; });
    return at == FTools.end() ? nullptr : &*at;
}

TTemplateWidgetForm* TToolWindows::Window(const QString& id) {
    const QString wanted = id; // `id` may be the tool's own, which a growing list moves
    TTool* tool = Find(wanted);
    // A built tool returns its window. A tool in the middle of its build returns null, since its
    // Window is still null while Building is set.
    if (!tool || tool->Window || tool->Building) return tool ? tool->Window : nullptr;
    tool->Building = true;
    // The guard clears Building even when Build throws. It looks the tool up again because a build
    // that adds tools can reallocate FTools and move this entry.
    const auto done = qScopeGuard([this, &wanted] { Find(wanted)->Building = false; });
    TTemplateWidgetForm* window = tool->Build();
    // Looked up again for the same reason: `tool` may dangle after Build.
    Find(wanted)->Window = window;
    if (window && OnBuilt) OnBuilt(*window);
    return window;
}

std::vector<TTemplateWidgetForm*> TToolWindows::Built() const {
    std::vector<TTemplateWidgetForm*> built;
    for (const TTool& tool : FTools)
        if (tool.Window) built.push_back(tool.Window);
    return built;
}

} // namespace octaro
