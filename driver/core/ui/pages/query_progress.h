// Follows the query that is lent as kSharedQueryId. Ends with IDOK when the monitor has carried out every request.
#pragma once

#include "core/printer/user_interface.h"

PageDefinition GetQueryProgressDialog();
