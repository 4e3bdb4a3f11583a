// The people's random reports and requests, checked once a day.
#pragma once

// The report and request checks of one day.
void RunDailyAppointments();
// How many people one day's check picks among `people`: one per hundred,
// one more by chance for the rest, at least one (none among nobody).
int AppointmentPickCount(int people);
