// The commanders' proposals and requests, checked once a day.
#pragma once

// The proposal checks of one day, in their order.
void RunDailyProposalChecks();
