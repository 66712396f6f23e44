// The days of the church year as `tavir-data days` lists them: each day
// kind's title (or its season's name), the messages it can show and a date
// of the year that has it.
#pragma once

#include <string>

// The day kind of a date, or -1 when the calendar cannot sort dates of
// that year.
using DateClassifier = int (*)(int year, int month, int day);

// One line for every day kind, after a heading line. Sample dates are of
// `year`, from `classify`; a kind the year does not have (or every kind,
// when `classify` is null or knows no dates of the year) shows "-".
std::string listDays(int year, DateClassifier classify);

// The day kinds that can show message `number` (2..270) in the same form,
// after a line that says so; a repeated number is said to be the message
// below it. Help pages and numbers outside 0..270 give one line saying so.
std::string listDaysShowing(int number, int year, DateClassifier classify);
