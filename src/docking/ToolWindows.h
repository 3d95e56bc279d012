// The tool windows in the order of the widget list. Each is built at its first use, and once:
// a tool the user never opens costs the start-up nothing.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace octaro {

class TTemplateWidgetForm;

class TToolWindows {
public:
    using TBuild = std::function<TTemplateWidgetForm*()>;

    // The tool `id` goes before the tool `before`, at the end of the list for none.
    void Add(const QString& id, TBuild build, const QString& before = {});
    // The window of `id`, built now when it is not yet; null for an id the list does not hold,
    // and for a build that asks for its own window. A build that throws is tried again next time.
    TTemplateWidgetForm* Window(const QString& id);
    // The windows built so far, in the list's order.
    std::vector<TTemplateWidgetForm*> Built() const;
    // Told of each window just built, before anyone else sees it.
    std::function<void(TTemplateWidgetForm&)> OnBuilt;

private:
    struct TTool {
        QString Id;
        TBuild Build;
        TTemplateWidgetForm* Window = nullptr;
        bool Building = false;
    };
    TTool* Find(const QString& id);

    std::vector<TTool> FTools;
};

} // namespace octaro
