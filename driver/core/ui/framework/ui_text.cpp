/*
 * Picks the text of a UText: id 0 means the literal.
 */
#include "core/ui/framework/ui_text.h"

#include "core/ui/framework/control_host.h"

OString UText::Resolve(const UControlHost& owner) const { return id ? owner.LoadString(id) : text; }
