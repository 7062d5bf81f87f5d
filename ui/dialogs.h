#pragma once
// The dialogs opened from the main window's menus.

#include "ui/rigdialog.h"
#include "ui/settingsdialogs.h"
#include "ui/strategieswindow.h"
