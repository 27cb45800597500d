// The host of mekolit-mpi: the module's host operations over the C
// library, with the error exit as an exception that the program catches on
// every rank, so that a refused model ends all ranks alike.
#pragma once

#include <string>
#include <vector>

#include "host/host_call.h"

// What the error exit throws: the module's identifier and text.
struct mpi_refusal {
    std::string id;
    std::string text;
};

// One warning of the module, kept for rank 0 to report.
struct mpi_warning {
    std::string id;
    std::string text;
};

// The host: obtain is calloc (an exhausted heap is the module's memory
// message), error throws mpi_refusal, warning appends to mpi_host_warnings().
const host_api& mpi_host();
std::vector<mpi_warning>& mpi_host_warnings();
