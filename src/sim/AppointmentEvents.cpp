#include "sim/AppointmentEvents.h"

// Not built yet: nobody reports or requests anything.
void RunDailyAppointments() {}
