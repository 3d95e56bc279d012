/*
 * Shows a debug break as two Qt trees built from the inspector model, and lets the user patch data
 * items from them. Each tree item keeps its model node's kind, tag and entry pointer in item-data
 * roles, and every handler works from those roles instead of keeping a separate structure.
 * Construction builds the widgets, translates them, sets the break text, fills both trees and then
 * selects the break's function. Selecting a function shows its details, selecting a reference
 * moves the data tree to that entry, and selecting an item loads its value for patching. The event
 * filter copies hover hints into InfoLbl and turns double clicks into expand or collapse all.
 */
#include "ScriptInspector.h"

#include "Main_CommonTypes.h"
#include "Translate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace octaro {

using namespace octaro::script;

namespace {

// Three roles on column 0 carry the node's kind, tag and entry, so any tree item can be mapped
// back to the runtime tables on its own.
constexpr int KindRole = Qt::UserRole;
constexpr int TagRole = Qt::UserRole + 1;
constexpr int EntryRole = Qt::UserRole + 2;

// Script text is held as bytes and goes through AnsiText for display; PatchBtnClick uses AnsiBytes
// for the way back.
QString FromScript(const std::string& text) {
    return AnsiText(QByteArray::fromStdString(text));
}

TInspectorNodeKind KindOf(const QTreeWidgetItem* item) {
    return TInspectorNodeKind(item->data(0, KindRole).toInt());
}
int TagOf(const QTreeWidgetItem* item) {
    return item->data(0, TagRole).toInt();
}
const TData* EntryOf(const QTreeWidgetItem* item) {
    // The entry pointer was stored as a quintptr and is cast back here; a node made without an
    // entry gives nullptr.
    return reinterpret_cast<const TData*>(item->data(0, EntryRole).value<quintptr>());
}

// Copies the model node and its children depth first, so the Qt tree has the same shape as the
// model tree; the new item has no owner until it is added to a tree or a parent.
QTreeWidgetItem* MakeItem(const TInspectorNode& node) {
    auto* item = new QTreeWidgetItem({FromScript(node.Text)});
    item->setData(0, KindRole, int(node.Kind));
    item->setData(0, TagRole, node.Tag);
    item->setData(0, EntryRole, quintptr(node.Entry));
    for (const TInspectorNode& child : node.Children)
        item->addChild(MakeItem(child));
    return item;
}

void Fill(QTreeWidget* tree, const std::vector<TInspectorNode>& nodes) {
    QList<QTreeWidgetItem*> items;
    for (const TInspectorNode& node : nodes)
        items << MakeItem(node);
    tree->addTopLevelItems(items);
}

// the ancestor of `item` at the top level plus `level`
const QTreeWidgetItem* AncestorAt(const QTreeWidgetItem* item, int level) {
    // The path is built root first by walking parents, so level 0 is the object item and level 1
    // the sub. For object → sub → function, level 1 gives the sub, and a level past the path's end
    // gives nullptr.
    std::vector<const QTreeWidgetItem*> path;
    for (; item; item = item->parent())
        path.insert(path.begin(), item);
    return size_t(level) < path.size() ? path[size_t(level)] : nullptr;
}

// The function node at `position` in the subtree of `under`: at the sub's level or in a block.
QTreeWidgetItem* FunctionNode(QTreeWidgetItem* under, int position) {
    // Only Function children are searched and descended into, because a block's functions sit
    // under their head function; argument and reference nodes are skipped. Tags are function
    // indices in the list, so the tag decides the match.
    for (int i = 0; i < under->childCount(); ++i) {
        QTreeWidgetItem* child = under->child(i);
        if (KindOf(child) != TInspectorNodeKind::Function) continue;
        if (TagOf(child) == position) return child;
        if (QTreeWidgetItem* inner = FunctionNode(child, position)) return inner;
    }
    return nullptr;
}

// Only direct children are checked; under an object item the tags are sub indices.
QTreeWidgetItem* ChildTagged(QTreeWidgetItem* parent, int tag) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (TagOf(parent->child(i)) == tag) return parent->child(i);
    return nullptr;
}

QTreeWidget* MakeTree(const QString& name, const QString& hint) {
    auto* tree = new QTreeWidget;
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    // long addresses scroll instead of being cut short
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The only column is also the last one, so stretching it would keep it at the viewport's width
    // and no horizontal scroll bar would appear.
    tree->header()->setStretchLastSection(false);
    // The status tip is what eventFilter copies into InfoLbl while the mouse is over the control.
    tree->setStatusTip(hint);
    return tree;
}

QLabel* MakeInfos(const QString& name, const QString& hint) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setStatusTip(hint);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three lines of height keep the label from collapsing while it is empty.
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * 3);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The top widget gets stretch 1, so the tree takes the spare height and the info label and
// optional patch row keep their natural size.
QWidget* Panel(QWidget* top, QWidget* bottom, QWidget* extra = nullptr) {
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top, 1);
    layout->addWidget(bottom);
    if (extra) layout->addWidget(extra);
    return panel;
}

} // namespace

TScriptInspector::TScriptInspector(TRuntime& runtime, int object, int sub, int position,
                                   const QString& where, QWidget* parent)
    : QDialog(parent), FRuntime(runtime), FObject(object), FSub(sub), FPosition(position) {
    // BuildLayout runs first because every later step uses its widgets, and the trees must be
    // filled before SelectBreak searches them.
    setWindowTitle("Quillet runtime inspector");
    BuildLayout();
    TranslateTree(*this);
    InfoLbl->setText(where);
    FillTrees();
    SelectBreak();
}

void TScriptInspector::BuildLayout() {
    InfoLbl = new QLabel;
    InfoLbl->setObjectName("InfoLbl");
    Button1 = new QPushButton("Continue");
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Exit current stack");
    Button2->setObjectName("Button2");
    FunStackTree = MakeTree("FunStackTree", "structured function stack and linked memory entries");
    FunStackInfos = MakeInfos("FunStackInfos", "informations about the selected function");
    VarTree = MakeTree("VarTree", "Memory entries, types and data address in the pool");
    VarInfos = MakeInfos("VarInfos", "informations about the selected memory entry");
    ValueBox = new QLineEdit;
    ValueBox->setObjectName("ValueBox");
    ValueBox->setStatusTip(
        "patch a memory entry ( integer, hexadecimal, float or string handled )");
    PatchBtn = new QPushButton("Patch value");
    PatchBtn->setObjectName("PatchBtn");
    PatchBtn->setStatusTip("write new datas in the pool");
    // Patch stays disabled until VarTreeChange lands on an Item node.
    PatchBtn->setEnabled(false);
    // Only Button1 keeps auto-default, so Return in the dialog goes to Continue and not to
    // patching or leaving the stack.
    PatchBtn->setAutoDefault(false);
    Button2->setAutoDefault(false);

    auto* patchRow = new QWidget;
    auto* patchLayout = new QHBoxLayout(patchRow);
    patchLayout->setContentsMargins(0, 0, 0, 0);
    patchLayout->addWidget(ValueBox, 1);
    patchLayout->addWidget(PatchBtn);

    auto* trees = new QSplitter(Qt::Horizontal);
    trees->addWidget(Panel(FunStackTree, FunStackInfos));
    trees->addWidget(Panel(VarTree, VarInfos, patchRow));
    auto* main = new QSplitter(Qt::Vertical);
    main->addWidget(trees);
    main->addWidget(InfoLbl);
    // The tree splitter takes the extra height, and InfoLbl keeps its own size.
    main->setStretchFactor(0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(main, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    // Mouse events on a tree arrive at its viewport and not at the QTreeWidget itself, so both
    // viewports are also filtered below.
    for (QWidget* w : {static_cast<QWidget*>(FunStackTree), static_cast<QWidget*>(FunStackInfos),
                       static_cast<QWidget*>(VarTree), static_cast<QWidget*>(VarInfos),
                       static_cast<QWidget*>(ValueBox), static_cast<QWidget*>(PatchBtn)})
        w->installEventFilter(this);
    FunStackTree->viewport()->installEventFilter(this);
    VarTree->viewport()->installEventFilter(this);

    // Continue accepts and Exit ends the dialog with ExitStack; the close box rejects, which the
    // caller also treats as going on.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, [this] { done(ExitStack); });
    connect(PatchBtn, &QPushButton::clicked, this, &TScriptInspector::PatchBtnClick);
    // The lambdas drop the previous-item argument of currentItemChanged.
    connect(FunStackTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { FunStackTreeChange(item); });
    connect(VarTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { VarTreeChange(item); });
}

// Both trees are built once, when the dialog opens; afterwards a patch updates only the patched
// item.
void TScriptInspector::FillTrees() {
    Fill(FunStackTree, FunctionStackNodes(FRuntime));
    Fill(VarTree, DataNodes(FRuntime));
}

// Looks for the object tagged FObject, then its sub, then the function at FPosition at any block
// depth. The search stops at the first matching object even if the sub or function is missing,
// which leaves nothing selected. Making the function current fires FunStackTreeChange, so its
// details show at once.
void TScriptInspector::SelectBreak() {
    for (int i = 0; i < FunStackTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* object = FunStackTree->topLevelItem(i);
        if (TagOf(object) != FObject) continue;
        QTreeWidgetItem* sub = ChildTagged(object, FSub);
        QTreeWidgetItem* at = sub ? FunctionNode(sub, FPosition) : nullptr;
        if (at) FunStackTree->setCurrentItem(at);
        return;
    }
}

// the hint of the control under the mouse; a double click anywhere in a tree, on an item or
// not, expands or collapses all of it
bool TScriptInspector::eventFilter(QObject* watched, QEvent* event) {
    // A double click on a viewport is consumed, so the tree's own expand-on-double-click does not
    // also act on the item.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QTreeWidget* tree : {FunStackTree, VarTree})
            if (watched == tree->viewport()) {
                TreeDblClick(tree);
                return true;
            }
    }
    // A control without a tip shows its parent's instead; this is how a tree viewport shows the
    // hint of its tree.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && !widget->statusTip().isEmpty())
            InfoLbl->setText(widget->statusTip());
        else if (widget && widget->parentWidget())
            InfoLbl->setText(widget->parentWidget()->statusTip());
    }
    return QDialog::eventFilter(watched, event);
}

// For a function, the tags of its top two ancestors are the object and sub indices, and its own
// tag is its index in that list. A reference instead moves the data tree to its entry.
void TScriptInspector::FunStackTreeChange(QTreeWidgetItem* item) {
    FunStackInfos->clear();
    if (!item) return;
    if (KindOf(item) == TInspectorNodeKind::Function) {
        const int object = TagOf(AncestorAt(item, 0)), sub = TagOf(AncestorAt(item, 1));
        const TFunction& f =
            *FRuntime.Lists[size_t(object)][size_t(sub)].Functions[size_t(TagOf(item))];
        FunStackInfos->setText(QString::fromStdString(FunctionInfo(f)));
    } else if (KindOf(item) == TInspectorNodeKind::Reference) {
        SelectVarNode(EntryOf(item));
    }
}

// Only top-level items are compared, by entry pointer; an entry hidden as an array element has no
// node, and the data tree's selection stays as it was.
void TScriptInspector::SelectVarNode(const TData* entry) {
    for (int i = 0; i < VarTree->topLevelItemCount(); ++i)
        if (EntryOf(VarTree->topLevelItem(i)) == entry)
            return VarTree->setCurrentItem(VarTree->topLevelItem(i));
}

// The first top-level item alone decides the direction, so a mixed tree is collapsed if that item
// is expanded.
void TScriptInspector::TreeDblClick(QTreeWidget* tree) {
    if (tree->topLevelItemCount() == 0) return;
    if (tree->topLevelItem(0)->isExpanded())
        tree->collapseAll();
    else
        tree->expandAll();
}

// Every change clears the box and the info. Only Item nodes, not their detail children, enable
// Patch and load a value.
void TScriptInspector::VarTreeChange(QTreeWidgetItem* item) {
    ValueBox->clear();
    VarInfos->clear();
    const bool onItem = item && KindOf(item) == TInspectorNodeKind::Item;
    PatchBtn->setEnabled(onItem);
    if (!onItem) return;
    VarInfos->setText(QString::fromStdString(ItemInfo(*EntryOf(item))));
    // An Item node's tag is its data table index, which ItemValue and PatchItem both expect.
    ValueBox->setText(FromScript(ItemValue(FRuntime, size_t(TagOf(item)))));
}

void TScriptInspector::PatchBtnClick() {
    QTreeWidgetItem* item = VarTree->currentItem();
    if (!item || KindOf(item) != TInspectorNodeKind::Item) return;
    // The edited text goes back to script bytes and into the entry by its data table index;
    // child(0) is the address detail that DataNodes always places first under an item.
    PatchItem(FRuntime, size_t(TagOf(item)), AnsiBytes(ValueBox->text()).toStdString());
    // a pointer may have moved
    item->child(0)->setText(0, FromScript(ValueAddressText(FRuntime, *EntryOf(item))));
    // show what the item holds now, the patch or the old value
    VarTreeChange(item);
}

} // namespace octaro
