#include "sim/ProposalEvents.h"

// Not built yet: no commander proposes anything.
void RunDailyProposalChecks() {}
