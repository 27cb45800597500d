// mekolit-mpi: the system of mekolit built, constrained and solved across
// the ranks of an MPI run.
//
//   mpirun -np N mekolit-mpi model result [options]
//
// model   a matrix file (matrix_file.h) holding the inputs of one mekolit
//         call in their order (xy, km, ep, kr, bk, and as far as given sc,
//         li, pu, et, skew flags and skew data; or the six dimensions first)
// result  the matrix file written by rank 0: u (n_eq x 1, node-major, the
//         old numbering), iterations, residual (||f - K u||), load_norm
//         (||f||), reason (the solver's), ranks, times (ranks x 5 seconds:
//         read and check, partition, assembly, constraints, solve),
//         elements and rows (per rank), memory (ranks x 2 MiB: peak
//         resident, peak virtual), nnz (stored entries of K), warning<k>_id
//         and warning<k>_text
//         (the module's warnings, as character codes); with
//         -mekolit_write_system also K (nnz x 3: 1-based row, column and
//         value in the old numbering) and f (the constrained load vector).
//         A refused model or a solve that fails writes error_id and
//         error_text instead of u: a model file not of the layout
//         mekolit:mpiModelFile; a system mekolit_solve does not solve its
//         verdict (mekolit:notFinite, mekolit:mechanism naming the nodes);
//         .vtu files that cannot be written mekolit:exportFile.
// options -mekolit_solver cg|mumps   CG with GAMG (default) or MUMPS
//         -mekolit_rtol r            relative tolerance of CG (1e-10)
//         -mekolit_write_system      K and f into the result as well
//         -mekolit_no_solve          stop after the constraints: K and f
//                                    only (for checks of the system)
//         -mekolit_memory_limit_mib n  each rank's address space limited to
//                                    n MiB (as ulimit -v), for tests of
//                                    models beyond one rank's memory
//         -mekolit_results           the fields of mekolit_results on u into
//                                    the result as well, named r_<field>
//                                    (n_elem x nodes x width arrays as
//                                    n_elem x nodes*width; r_shape holds
//                                    stress nodes, width, flux nodes, width)
//         -mekolit_vtk base -mekolit_vtk_cells cells
//                                    each rank writes its elements as
//                                    base_<rank>.vtu, rank 0 base.pvtu
//                                    (vtu_pieces.h); cells is a matrix file
//                                    with "types" and "cells", the VTK cells
//                                    as mekolit_vtk forms them
//         and every option of PETSc (-ksp_*, -pc_*, -mat_partitioning_type).
// Exit status: 0 solved; 1 model refused (the module's message on rank 0's
// standard error and in the result); 2 wrong call; 3 solve failed; 4 an
// error of PETSc or MPI (the run is aborted on every rank).
#include <petscksp.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "distributed/assemble_petsc.h"
#include "distributed/constrain_petsc.h"
#include "distributed/dof_layout.h"
#include "distributed/gather_outputs.h"
#include "distributed/idle_equations.h"
#include "distributed/matrix_file.h"
#include "distributed/matrix_finite.h"
#include "distributed/mechanism_motion.h"
#include "distributed/mpi_host.h"
#include "distributed/near_null_modes.h"
#include "distributed/partition_nodes.h"
#include "distributed/rank_results.h"
#include "distributed/solve_petsc.h"
#include "distributed/solve_verdicts.h"
#include "distributed/vtu_pieces.h"
#include "elements/element_table.h"
#include "host/call_warnings.h"
#include "host/read_model.h"
#include "model/fem_model.h"

namespace {

// A PETSc or MPI error past the point where all ranks agree: end the run on
// every rank rather than leave one waiting in a collective call.
#define MPI_STEP(call)                                                                                            \
    do {                                                                                                          \
        PetscErrorCode step_error = (call);                                                                       \
        if (step_error != 0) {                                                                                    \
            std::fprintf(stderr, "mekolit-mpi: Fehler %d von PETSc in %s, der Lauf wird abgebrochen.\n",          \
                         static_cast<int>(step_error), #call);                                                    \
            MPI_Abort(PETSC_COMM_WORLD, 4);                                                                       \
        }                                                                                                         \
    } while (0)

void add_warnings(std::vector<named_matrix>* out)
{
    int k = 0;
    for (const mpi_warning& w : mpi_host_warnings()) {
        ++k;
        std::fprintf(stderr, "mekolit-mpi: Warnung: %s\n", w.text.c_str());
        out->push_back(text_matrix("warning" + std::to_string(k) + "_id", w.id));
        out->push_back(text_matrix("warning" + std::to_string(k) + "_text", w.text));
    }
}

// Rank 0 reports a failure of the run (to standard error and the result).
void report_failure(int rank, const char* result, const std::string& id, const std::string& text,
                    std::vector<named_matrix> extra)
{
    if (rank != 0) return;
    std::fprintf(stderr, "mekolit-mpi: %s\n", text.c_str());
    extra.push_back(text_matrix("error_id", id));
    extra.push_back(text_matrix("error_text", text));
    add_warnings(&extra);
    if (!write_matrix_file(result, extra))
        std::fprintf(stderr, "mekolit-mpi: Die Ergebnisdatei %s kann nicht geschrieben werden.\n", result);
}

// Peak resident and peak virtual memory of this process in MiB.
void peak_memory(double out[2])
{
    out[0] = out[1] = 0.0;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        long kib = 0;
        if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) out[0] = kib / 1024.0;
        if (std::sscanf(line, "VmPeak: %ld", &kib) == 1) out[1] = kib / 1024.0;
    }
    std::fclose(status);
}

// Why the solver stopped, in words.
const char* reason_text(KSPConvergedReason reason)
{
    switch (reason) {
    case KSP_DIVERGED_ITS: return "die Toleranz nicht erreicht";
    case KSP_DIVERGED_DTOL: return "das Residuum waechst";
    case KSP_DIVERGED_NANORINF: return "Werte, die keine endlichen Zahlen sind";
    case KSP_DIVERGED_PC_FAILED: return "die Zerlegung oder Vorkonditionierung misslang";
    default: return "abgebrochen";
    }
}

named_matrix scalar(const std::string& name, double value)
{
    named_matrix m;
    m.name = name;
    m.rows = m.cols = 1;
    m.values.assign(1, value);
    return m;
}

// The pieces and the .pvtu of the model with the cells of the file cells.
// Returns true on every rank when all were written, else false and, on
// rank 0, why. Collective.
bool write_vtk(const char* base, const char* cells_path, const fem_model& m, const std::vector<int32_t>& elements,
               const rank_share& share, std::string* why)
{
    matrix_file file;
    int32_t sound = read_matrix_file(cells_path, &file, why);
    const named_matrix *types = nullptr, *cells = nullptr;
    for (const named_matrix& a : file.matrices) {
        const bool filled = a.cls == class_double && a.flags == 0 && a.rows == m.n_elem && a.data != nullptr;
        if (filled && a.name == "types" && a.cols == 1) types = &a;
        if (filled && a.name == "cells" && a.cols >= 1) cells = &a;
    }
    if (sound && (types == nullptr || cells == nullptr)) {
        sound = 0;
        *why = std::string("Die Zelldatei ") + cells_path + " hat nicht die Zellen dieses Modells.";
    }
    int32_t all_sound = 0;
    MPI_Allreduce(&sound, &all_sound, 1, MPI_INT32_T, MPI_MIN, PETSC_COMM_WORLD);
    if (all_sound) all_sound = write_vtu_pieces(PETSC_COMM_WORLD, base, m, elements, share, true, *types, *cells, why);
    else if (sound) *why = std::string("Die Zelldatei ") + cells_path + " kann nicht auf jedem Rang gelesen werden.";
    close_matrix_file(&file);
    return all_sound != 0;
}

int run(int argc, char** argv)
{
    PetscMPIInt rank, size;
    MPI_Comm_rank(PETSC_COMM_WORLD, &rank);
    MPI_Comm_size(PETSC_COMM_WORLD, &size);
    if (argc < 3 || argv[1][0] == '-' || argv[2][0] == '-') {
        if (rank == 0) std::fprintf(stderr, "Aufruf: mpirun -np N mekolit-mpi Modelldatei Ergebnisdatei [Optionen]\n");
        return 2;
    }
    const char* model_path = argv[1];
    const char* result_path = argv[2];
    char solver_name[16] = "cg";
    PetscReal rtol = 1e-10;
    PetscBool write_system = PETSC_FALSE, no_solve = PETSC_FALSE;
    MPI_STEP(PetscOptionsGetString(nullptr, nullptr, "-mekolit_solver", solver_name, sizeof solver_name, nullptr));
    MPI_STEP(PetscOptionsGetReal(nullptr, nullptr, "-mekolit_rtol", &rtol, nullptr));
    MPI_STEP(PetscOptionsGetBool(nullptr, nullptr, "-mekolit_write_system", &write_system, nullptr));
    MPI_STEP(PetscOptionsGetBool(nullptr, nullptr, "-mekolit_no_solve", &no_solve, nullptr));
    if (no_solve) write_system = PETSC_TRUE;
    PetscBool want_results = PETSC_FALSE;
    char vtk_base[PETSC_MAX_PATH_LEN] = "", vtk_cells[PETSC_MAX_PATH_LEN] = "";
    MPI_STEP(PetscOptionsGetBool(nullptr, nullptr, "-mekolit_results", &want_results, nullptr));
    MPI_STEP(PetscOptionsGetString(nullptr, nullptr, "-mekolit_vtk", vtk_base, sizeof vtk_base, nullptr));
    MPI_STEP(PetscOptionsGetString(nullptr, nullptr, "-mekolit_vtk_cells", vtk_cells, sizeof vtk_cells, nullptr));
    if (vtk_base[0] != '\0' && vtk_cells[0] == '\0') {
        if (rank == 0) std::fprintf(stderr, "mekolit-mpi: -mekolit_vtk braucht -mekolit_vtk_cells.\n");
        return 2;
    }
    PetscInt limit_mib = 0;
    MPI_STEP(PetscOptionsGetInt(nullptr, nullptr, "-mekolit_memory_limit_mib", &limit_mib, nullptr));
    if (limit_mib > 0) {
        struct rlimit limit;
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(limit_mib) << 20;
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            if (rank == 0) std::fprintf(stderr, "mekolit-mpi: Die Speichergrenze kann nicht gesetzt werden.\n");
            return 2;
        }
    }
    const std::string solver = solver_name;
    if (solver != "cg" && solver != "mumps") {
        if (rank == 0) std::fprintf(stderr, "mekolit-mpi: Unbekannter Loeser %s (cg oder mumps).\n", solver_name);
        return 2;
    }

    // 1. Every rank reads the model and checks it as mekolit does; all ranks
    //    agree before anything collective, so a refusal ends every rank.
    double times[5] = {0, 0, 0, 0, 0};
    double t = MPI_Wtime();
    matrix_file file;
    std::string why, why_id;
    int32_t sound = read_matrix_file(model_path, &file, &why);
    if (!sound) why_id = "mekolit:mpiModelFile";
    if (sound) {
        const std::vector<host_input> inputs = matrices_as_inputs(file.matrices);
        try {
            read_model(mpi_host(), static_cast<int>(inputs.size()), inputs.data(), 0);
        } catch (const mpi_refusal& refusal) {
            sound = 0;
            why_id = refusal.id;
            why = refusal.text;
        }
    }
    close_matrix_file(&file);
    int32_t all_sound = 0;
    MPI_Allreduce(&sound, &all_sound, 1, MPI_INT32_T, MPI_MIN, PETSC_COMM_WORLD);
    if (!all_sound) {
        // a rank that read the model may know nothing of why another did not
        if (sound) why_id = "mekolit:mpiModelFile", why = "Die Modelldatei kann nicht auf jedem Rang gelesen werden.";
        report_failure(rank, result_path, why_id, why, {});
        model_free();
        return 1;
    }
    fem_model& m = model;
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    call_warnings warnings;
    note_non_finite(m, &warnings);
    times[0] = MPI_Wtime() - t;

    // 2. Partition; 3. assembly, the load vector summed over the ranks.
    t = MPI_Wtime();
    dof_layout layout;
    MPI_STEP(partition_nodes(PETSC_COMM_WORLD, m, derived, &layout));
    const std::vector<int32_t> elements = rank_elements(m, layout);
    times[1] = MPI_Wtime() - t;
    t = MPI_Wtime();
    const int32_t n_eq = m.n_eq;
    std::vector<double> share(n_eq, 0.0), load(n_eq, 0.0);
    if (rank == 0) std::copy(m.bk, m.bk + n_eq, share.begin());
    skipped_elements skipped = {};
    Mat K;
    MPI_STEP(assemble_petsc(PETSC_COMM_WORLD, m, layout, derived, elements, share.data(), &skipped, &K));
    MPI_Allreduce(share.data(), load.data(), n_eq, MPI_DOUBLE, MPI_SUM, PETSC_COMM_WORLD);
    std::vector<double>().swap(share);
    const skipped_elements all_skipped = gather_skipped(PETSC_COMM_WORLD, skipped);
    times[2] = MPI_Wtime() - t;

    // 4. Constraints. They fold the springs and prescribed values in the
    //    store; the results take them as given.
    const bool results_wanted = (want_results || vtk_base[0] != '\0') && !no_solve;
    std::vector<double> given_sc, given_pu;
    if (results_wanted) given_sc.assign(m.sc, m.sc + n_eq), given_pu.assign(m.pu, m.pu + n_eq);
    t = MPI_Wtime();
    MPI_STEP(constrain_petsc(PETSC_COMM_WORLD, m, layout, &K, load.data()));
    times[3] = MPI_Wtime() - t;
    if (rank == 0) {
        note_skipped_elements(m, all_skipped, &warnings);
        issue_warnings(mpi_host(), warnings);
    }

    // 5. Solve. A system mekolit_solve cannot solve ends the run with its
    //    verdict, in its order: a load that is not finite, equations
    //    without stiffness, a matrix that is not finite.
    t = MPI_Wtime();
    bool load_finite = true;
    double largest = 0.0;
    for (double v : load) load_finite = load_finite && std::isfinite(v), largest = std::max(largest, std::fabs(v));
    std::vector<int32_t> idle;
    bool finite = true;
    if (!no_solve && load_finite) MPI_STEP(idle_equations(K, layout, 10 * std::max(m.n_dof, 1), &idle));
    if (!no_solve && load_finite && idle.empty()) MPI_STEP(matrix_finite(K, &finite));
    if (!no_solve && (!load_finite || !idle.empty() || !finite)) {
        if (!load_finite) report_failure(rank, result_path, "mekolit:notFinite", load_not_finite, {});
        else if (!idle.empty()) report_failure(rank, result_path, "mekolit:mechanism", idle_text(idle, m.n_dof), {});
        else report_failure(rank, result_path, "mekolit:notFinite", matrix_not_finite, {});
        MPI_STEP(MatDestroy(&K));
        model_free();
        return 3;
    }
    // a load whose squares leave the doubles is solved scaled by a power of
    // two (exact), as the solvers form squares of it
    double scale = 1.0;
    if (largest > 1e150 || (largest > 0.0 && largest < 1e-150)) scale = std::ldexp(1.0, std::ilogb(largest));
    Vec f, u;
    MPI_STEP(MatCreateVecs(K, &f, nullptr));
    for (int32_t g = 0; g < n_eq; ++g)
        if (layout.owns(layout.new_dof(g)))
            MPI_STEP(VecSetValue(f, layout.new_dof(g), load[g] / scale, INSERT_VALUES));
    MPI_STEP(VecAssemblyBegin(f));
    MPI_STEP(VecAssemblyEnd(f));
    solve_report report;
    std::vector<double> modes;
    const int32_t n_modes = solver == "cg" ? near_null_modes(m, layout, &modes) : 0;
    if (n_eq > 0 && !no_solve) {
        MPI_STEP(solve_petsc(K, f, layout, solver, rtol, modes.data(), n_modes, &u, &report));
        // CG broke down, or claims a residual that K u does not have (the
        // recursion drifts on a singular K): a mechanism or an indefinite
        // system, and the direct factorization decides, as mekolit_solve's
        // direct path
        const bool drifted = report.reason > 0 && report.residual > std::min(1e3 * rtol, 0.5) * report.load_norm;
        if (solver == "cg" && ((report.reason < 0 && report.reason != KSP_DIVERGED_ITS) || drifted)) {
            MPI_STEP(VecDestroy(&u));
            const PetscInt cg_iterations = report.iterations;
            report = solve_report();
            MPI_STEP(solve_petsc(K, f, layout, "mumps", rtol, nullptr, 0, &u, &report));
            report.iterations += cg_iterations;
        }
        if (scale != 1.0) {
            MPI_STEP(VecScale(u, scale));
            report.residual *= scale;
            report.load_norm *= scale;
        }
    } else {
        MPI_STEP(VecDuplicate(f, &u));
        MPI_STEP(VecSet(u, 0.0));
        report.reason = KSP_CONVERGED_ATOL;
    }
    std::string mechanism_text =
        "Das Tragwerk ist kinematisch: es kann sich ohne Verformung bewegen (Mechanismus oder "
        "Starrkoerperbewegung). Vermutlich fehlt ein Auflager (kr), ein Stab oder eine Verbindung, "
        "oder ein Gelenk ist zu viel.";
    if (report.null_pivots > 0) {
        std::vector<double> motion;
        MPI_STEP(mechanism_motion(K, layout, &motion));
        if (!motion.empty()) mechanism_text = motion_text(motion, m.n_coord, m.n_dof);
    }
    std::vector<double>().swap(modes);
    times[4] = MPI_Wtime() - t;

    // 6. The result, written by rank 0.
    std::vector<named_matrix> out;
    out.push_back(scalar("ranks", size));
    out.push_back(scalar("iterations", static_cast<double>(report.iterations)));
    out.push_back(scalar("residual", report.residual));
    out.push_back(scalar("load_norm", report.load_norm));
    out.push_back(scalar("reason", static_cast<double>(report.reason)));
    out.push_back(gather_per_rank(PETSC_COMM_WORLD, "times", times, 5));
    const double counts[2] = {static_cast<double>(elements.size()),
                              static_cast<double>(layout.row_end() - layout.row_begin())};
    out.push_back(gather_per_rank(PETSC_COMM_WORLD, "elements", &counts[0], 1));
    out.push_back(gather_per_rank(PETSC_COMM_WORLD, "rows", &counts[1], 1));
    double memory[2];
    peak_memory(memory);
    out.push_back(gather_per_rank(PETSC_COMM_WORLD, "memory", memory, 2));
    MatInfo matrix_info;
    MPI_STEP(MatGetInfo(K, MAT_GLOBAL_SUM, &matrix_info));
    out.push_back(scalar("nnz", matrix_info.nz_used));
    named_matrix u_out;
    MPI_STEP(gather_vector(u, layout, "u", &u_out));
    int exit_code = 0;
    if (report.null_pivots > 0) {
        report_failure(rank, result_path, "mekolit:mechanism", mechanism_text, out);
        exit_code = 3;
    } else if (report.reason < 0) {
        char text[300];
        std::snprintf(text, sizeof text,
                      "Das Gleichungssystem wurde nicht geloest (Loeser %s: %s nach %d Iterationen, Residuum %g "
                      "der Last %g).",
                      solver.c_str(), reason_text(report.reason), static_cast<int>(report.iterations),
                      report.residual, report.load_norm);
        report_failure(rank, result_path, "mekolit:mpiNotSolved", text, out);
        exit_code = 3;
    } else {
        std::string vtk_why;
        if (results_wanted) {
            std::copy(given_sc.begin(), given_sc.end(), m.sc);
            std::copy(given_pu.begin(), given_pu.end(), m.pu);
            rank_share share;
            MPI_STEP(rank_results(m, layout, elements, u, &share));
            if (want_results) MPI_STEP(gather_results(PETSC_COMM_WORLD, m, elements, share, u_out.values, &out));
            if (vtk_base[0] != '\0' && !write_vtk(vtk_base, vtk_cells, m, elements, share, &vtk_why))
                exit_code = 3;
        }
        out.push_back(std::move(u_out));
        if (write_system) {
            named_matrix K_out;
            MPI_STEP(gather_matrix(K, layout, "K", &K_out));
            out.push_back(std::move(K_out));
            named_matrix f_out;
            f_out.name = "f";
            f_out.rows = n_eq;
            f_out.cols = 1;
            f_out.values = load;
            out.push_back(std::move(f_out));
        }
        if (exit_code != 0) {
            report_failure(rank, result_path, "mekolit:exportFile", vtk_why, out);
        } else if (rank == 0) {
            add_warnings(&out);
            if (!write_matrix_file(result_path, out)) {
                std::fprintf(stderr, "mekolit-mpi: Die Ergebnisdatei %s kann nicht geschrieben werden.\n",
                             result_path);
                exit_code = 3;
            }
        }
        MPI_Bcast(&exit_code, 1, MPI_INT, 0, PETSC_COMM_WORLD);
    }
    MPI_STEP(VecDestroy(&u));
    MPI_STEP(VecDestroy(&f));
    MPI_STEP(MatDestroy(&K));
    model_free();
    return exit_code;
}

}  // namespace

int main(int argc, char** argv)
{
    // The ranks are the parallelism: the partitioner keeps to one thread per
    // rank (left to itself it starts one per core in every rank, which on a
    // loaded machine costs seconds), unless the caller says otherwise.
    setenv("SCOTCH_PTHREAD_NUMBER", "1", 0);
    // a file past the size limit (ulimit -f) is a failed write, reported
    // as such, not the end of the rank
    std::signal(SIGXFSZ, SIG_IGN);
    if (PetscInitialize(&argc, &argv, nullptr, nullptr) != 0) return 4;
    int code;
    try {
        code = run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mekolit-mpi: %s; der Lauf wird abgebrochen.\n", e.what());
        MPI_Abort(PETSC_COMM_WORLD, 4);
        return 4;
    } catch (const mpi_refusal& refusal) {
        // memory that ran out after the ranks agreed on the model
        std::fprintf(stderr, "mekolit-mpi: %s\n", refusal.text.c_str());
        MPI_Abort(PETSC_COMM_WORLD, 4);
        return 4;
    }
    PetscFinalize();
    return code;
}
