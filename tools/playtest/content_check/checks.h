#pragma once

#include "data/rules/content_problems.h"
#include "playtest/content_check/mentions.h"

namespace reeflark::playtest {

// Five languages with the same placeholders, balanced tags, and letters that their fonts hold.
void check_texts(ContentProblems& problems);
// Every text that something needs exists, and every text is needed.
void check_text_use(const Mentions& mentions, ContentProblems& problems);
// The entries, pictures, sounds and files that code and content name.
void check_assets(const Mentions& mentions, ContentProblems& problems);
// Every template can be made.
void check_templates(const Mentions& mentions, ContentProblems& problems);
// What the code takes for granted about particular templates.
void check_staging(ContentProblems& problems);
// A player can come by every entry.
void check_reachability(const Mentions& mentions, ContentProblems& problems);

}  // namespace reeflark::playtest
