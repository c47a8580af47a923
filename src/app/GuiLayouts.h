#pragma once

// Creates the sixteen report layouts, in their order, where they do not exist yet.
// They live until the program ends.
void createReportLayouts();
