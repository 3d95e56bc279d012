/*
 * Tree node construction and destruction, kept where the child collection type is complete.
 */
#include "TestComponents.h"

namespace octaro::fixtures {

// Each node builds its own empty child collection here, so Children() never returns null and every
// node can hold a nested collection.
TTreeNode::TTreeNode() : FChildren(std::make_unique<TTreeNodes>()) {}

// Defined here rather than in the header because TTreeNodes is only forward-declared where
// TTreeNode is declared, and destroying the unique_ptr needs the complete type.
TTreeNode::~TTreeNode() = default;

} // namespace octaro::fixtures
