#pragma once

#include "core/printer/user_interface.h"

// The kind of the document's labels, and how they leave the printer.
PageDefinition GetDplStockPage();
