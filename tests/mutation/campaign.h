// The run of many damaged inputs of one format.
#pragma once

#include <functional>

#include "mutation/mutator.h"
#include "mutation/registry_watch.h"
#include "support/test_printer.h"

// By how much a format's number of inputs is divided.
enum class Cost : u32 { kMemory = 1, kRegistry = 10, kWindows = 100 };

// TW_MUTATION_SEED, TW_MUTATION_COUNT and TW_MUTATION_FIRST choose the inputs. An input depends only on the seed and
// its own number, and whatever goes wrong is reported with both.
class Campaign {
public:
    // Makes one input and hands it to the library. True when the library took it, or a part of it.
    using Trial = std::function<bool(Mutator&)>;

    Campaign(const char* formatName, Cost formatCost) : format(formatName), cost(formatCost) {}

    // The printer's own keys, those for the user among them. The trials may change nothing that is not allowed.
    void AllowWrites(const TestPrinter& printer) {
        AllowWrites(printer.GetKey(), {"DATA:", "USER:Printers/[PRINTER]"});
    }
    void AllowWrites(const PrinterSettingsKey& store, std::initializer_list<const char*> nodes);
    // Exceptions to what has been allowed.
    void ForbidWrites(const PrinterSettingsKey& store, std::initializer_list<const char*> nodes);

    // Ends at the first failure, and prints a line of figures.
    void Run(const Trial& trial) const;

private:
    const char* format;
    Cost cost;
    RegistryWatch::Areas areas;
};

inline GuardedBuffer Guard(std::string_view input) { return GuardedBuffer(AsBytes(input.data(), input.size())); }
