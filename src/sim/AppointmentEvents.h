// The people's random reports and requests, checked once a day.
#pragma once

// The report and request checks of one day.
void RunDailyAppointments();
