// The large members of a Driver, kept out of its header. Only the files that implement Driver include this.
#pragma once

#include "core/library/version_info.h"
#include "core/model/fonts/custom_character_set.h"
#include "core/model/fonts/data_font_list.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/fonts/font_mapping.h"
#include "core/model/fonts/optional_font.h"
#include "core/model/media/preset_list.h"
#include "core/model/media/stock_list.h"
#include "core/printer/driver.h"
#include "core/printer/resources/activation_context.h"
#include "core/printer/resources/ui_resources.h"
#include "core/printer/sheet_host.h"

struct Driver::Parts {
    UiResources uiResources;
    ActivationContext activationContext;
    SheetHost sheetHost;
    BridgeChannel bridgeChannel;

    DownloadedFontList downloadedFonts;
    DataFontList dataFonts;
    FontMappingList fontMappings;
    OptionalFontList optionalFonts;
    CustomCharacterSetList customCharacterSets;

    // Each is there from its first use on.
    std::optional<PresetList> presets;
    std::optional<StockList> stock;
    std::optional<VersionBlock> version;
};
