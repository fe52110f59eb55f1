// The metrics dialogs of aliases and substitutions.
#pragma once

class UPage;
struct FontMapping;

// Each changes the mapping only on OK.
void RunAliasMetricsDialog(const UPage& parent, FontMapping& mapping);
void RunSubstitutionMetricsDialog(const UPage& parent, FontMapping& mapping);

// They share these with the dialogs that open them.
constexpr char kAliasHelpTopic[] = "/base/Fonts_Alias.html";
constexpr char kSubstitutionHelpTopic[] = "/base/Fonts_Substitution.html";
