#pragma once

class QWidget;

// A window's controls bound to tables that are members of the window itself are deleted first,
// while those tables still exist: members die before the base class deletes its children.
void deleteBoundControls(QWidget& window);
