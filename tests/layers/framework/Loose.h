#pragma once
// A source of framework/ in no facility.
