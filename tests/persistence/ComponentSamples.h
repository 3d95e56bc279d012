// Filled sample components shared by the writer, reader and damage tests.
#pragma once

#include "TestComponents.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace octaro::test {

// The left dock area of the design layout with the File widget docked at the top.
void FillLeftDockArea(fixtures::TvgDockArea& area);

// A view state with non-default values of every kind, two bookmarks among them.
void FillViewSample(fixtures::TViewSample& view);

// A tree with `depth` levels of nodes, each level a collection inside a node of the one above.
void FillTree(fixtures::TTree& tree, int depth);

// A settings object in the shape the settings file holds, with every kind of text value.
void FillSettingsSample(fixtures::TSettingsSample& settings);

// "TPF0", the class name, an empty component name, the records, the two closing zeros.
QByteArray Stream(const QByteArray& className, const QByteArray& records);

// One stream per sample, holding every value tag, collections and dotted names between them.
struct TSample {
    const char* Name;
    QByteArray Stream;
    bool (*Read)(QByteArrayView stream);   // false when EReadError was raised
    bool (*ReadText)(QByteArrayView text); // the same for the text form
};
std::vector<TSample> Samples();

} // namespace octaro::test
