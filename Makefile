# mekolit: the few targets a user types.
#   make demo   build the module and run the plane truss example in Octave
#               (mekolit is the oct-file toolbox/mekolit.oct), then the heat
#               in a plate of 1e5 elements: its picture and a .vtu file
#               (the lines "picture:" and "for ParaView:" say where)
#   make test   build and run the C++ unit tests (plain, sanitized and under
#               ThreadSanitizer) and the Octave tests
#   make examples  run every script in examples/ without a display; each writes its PNG
#   make fuzz   fuzz the entry point for FUZZ_SECONDS seconds (default 600)

BUILD       ?= build
BUILD_ASAN  ?= build-asan
BUILD_TSAN  ?= build-tsan
BUILD_FUZZ  ?= build-fuzz
FUZZ_SECONDS ?= 600
OCTAVE      ?= octave --no-gui --quiet --no-window-system
# Octave as the targets run it: without the harmless line Octave 7.3 prints
# at exit ("error: ignoring const execution_exception& ..."), exit code kept.
OCTAVE_RUN  := $(CURDIR)/scripts/octave_quiet_exit.sh $(OCTAVE)
# Octave with its OpenGL graphics (qt) on a virtual X server, which prints
# figures of 1e5 elements in seconds without a display.
OCTAVE_GL   ?= xvfb-run -a octave --no-gui --quiet
OCTAVE_GL_RUN := $(CURDIR)/scripts/octave_quiet_exit.sh $(OCTAVE_GL)
BENCH_SOLVE_SIZES ?= all
BENCH_SOLVE_ONLY ?=
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

BASE_PACKAGES := g++ make cmake libgtest-dev octave octave-dev
# the compiled solvers of mekolit_solve: CHOLMOD, PETSc (GAMG) with MPI, and
# the threaded BLAS of the factors (scripts/ensure_blas.sh selects it)
SOLVE_PACKAGES := libsuitesparse-dev petsc-dev libopenmpi-dev pkg-config libopenblas0-pthread
FUZZ_PACKAGES := clang libclang-rt-14-dev
# gmsh meshes for examples and tests; gnuplot, ghostscript and a font let
# Octave print figures without a display.
TOOLBOX_PACKAGES := gmsh gnuplot-nox ghostscript fonts-freefont-otf
# the virtual X server and software OpenGL for Octave's qt graphics; the
# readers the tests check the .vtu and .msh files with (VTK, meshio, gmsh)
TOOLBOX_PACKAGES += xvfb xauth libgl1-mesa-dri python3-vtk9 python3-meshio python3-scipy python3-gmsh
# mekolit-mpi: PETSc (with MUMPS and PT-Scotch), OpenMPI, pkg-config to find PETSc
MPI_PACKAGES := petsc-dev libopenmpi-dev openmpi-bin pkg-config
EXAMPLES := $(wildcard examples/*.m)
SOURCES := module_sources.txt $(wildcard host/*.cpp host/*.h host/mex/*.cpp host/mex/*.h host/mex/entries/*.cpp host/oct/*.cpp host/oct/*.h host/oct/entries/*.cpp model/*.cpp model/*.h assembly/*.cpp assembly/*.h assembly/sparse/*.cpp assembly/sparse/*.h elements/*.cpp elements/*.h results/*.cpp results/*.h solve/*.cpp solve/*.h solve/oct/*.cpp solve/oct/*.h)

.PHONY: all mpi bench-mpi bench-read demo test deps module unit unit-asan unit-tsan octave-test valgrind-check fuzz-build fuzz fuzz-corpus examples toolbox-deps bench bench-toolbox bench-solid bench-solve clean bench-module bench-detail

all: module mpi

deps:
	@scripts/ensure_deps.sh $(BASE_PACKAGES) $(SOLVE_PACKAGES)
	@scripts/ensure_blas.sh

# The module under Octave: the oct-files toolbox/mekolit.oct, ... (Octave's
# own API), which Octave calls, and the MEX files toolbox/mex/mekolit.mex,
# ... (the MATLAB product), which the tests check against them.
module: deps toolbox/mekolit.oct toolbox/mex/mekolit.mex

# make_mekolit builds every entry point at once; mekolit.oct and
# mex/mekolit.mex stand for all.
toolbox/mekolit.oct toolbox/mex/mekolit.mex &: $(SOURCES) toolbox/make_mekolit.m
	cd toolbox && $(OCTAVE_RUN) --eval "make_mekolit"

# mekolit-mpi, the distributed path (distributed/), beside the toolbox as
# toolbox/mekolit-mpi, where mekolit_mpi finds it.
BUILD_MPI ?= build-mpi
mpi: deps
	@scripts/ensure_deps.sh $(MPI_PACKAGES)
	cmake -S . -B $(BUILD_MPI) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD_MPI) -j $(JOBS) --target mekolit-mpi
	cp $(BUILD_MPI)/mekolit-mpi toolbox/mekolit-mpi
octave-test: mpi

demo: module toolbox-deps
	$(OCTAVE_GL_RUN) --eval "addpath('toolbox'); addpath('examples'); printf ('mekolit: %s\n', which ('mekolit')); demo_truss; square_hole_sparse"

unit: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/mekolit_tests --gtest_brief=1

unit-asan: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DMEKOLIT_SANITIZE=ON >/dev/null
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	$(BUILD_ASAN)/mekolit_tests --gtest_brief=1

toolbox-deps:
	@scripts/ensure_deps.sh $(TOOLBOX_PACKAGES)

examples: module toolbox-deps
	@for f in $(EXAMPLES); do \
	  echo "== $$f"; \
	  $(OCTAVE_GL_RUN) --eval "warning ('off', 'Octave:gnuplot-graphics'); addpath ('toolbox'); addpath ('examples'); $$(basename $$f .m)" || exit 1; \
	done

octave-test: module toolbox-deps
	$(OCTAVE_GL_RUN) --eval "addpath('tests/octave'); run_octave_tests"

valgrind-check: module
	tests/octave/valgrind_check.sh

# The unit tests under ThreadSanitizer: every thread path (element pass,
# zeroing, pattern, results, interrupts) checked for races.
unit-tsan: deps
	cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEKOLIT_TSAN=ON >/dev/null
	cmake --build $(BUILD_TSAN) -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 $(BUILD_TSAN)/mekolit_tests --gtest_brief=1

test: unit unit-asan unit-tsan octave-test valgrind-check

# Benchmarks, not part of test. make bench: per element family (ten-node
# tetrahedra included) at 1e5 and 1e6 elements (bench/bench_summary.m),
# mekolit_csc and mekolit with every core and with one, against the write
# floor of their outputs (bench_write_floor.oct, the module's own first write
# of a band, or of the arrays of a sparse matrix), with the nodes numbered at
# random, and against the vectorized peer; bands up to BENCH_BAND_GIB GiB,
# peers up to BENCH_PEER_GIB GiB; then the microbenchmarks. The summary and
# the microbenchmarks lead bench/results.md; the sections of the other bench
# targets stay below them. make bench-detail: the whole call through both
# gateways per family, mesh and size at MEKOLIT_THREADS 1, 2 and all cores
# against the peers and floors (bench_assembly.m), and mekolit_csc on square
# meshes within BENCH_CSC_GIB GiB per call (bench_csc.m), its own sections.
BUILD_BENCH    ?= build-bench
BENCH_BAND_GIB ?= 8
BENCH_PEER_GIB ?= 7
BENCH_CXXFLAGS := -O3 -std=c++17 -pthread -ffp-contract=off -fno-fast-math -Wall -Wextra
BENCH_CSC_GIB  ?= 4
BENCH_MICRO    := $(BUILD_BENCH)/mekolit_micro --benchmark_min_time=0.5
bench-module: deps
	$(OCTAVE_RUN) --eval "addpath('toolbox'); make_mekolit('$(BUILD_BENCH)/module')"
	mkdir -p $(BUILD_BENCH)/floor
	cd $(BUILD_BENCH)/floor && CXXFLAGS='$(BENCH_CXXFLAGS)' mkoctfile -I$(CURDIR) $(CURDIR)/bench/oct/bench_write_floor.cpp \
	  $(CURDIR)/model/fresh_block.cpp $(CURDIR)/model/thread_count.cpp $(CURDIR)/model/call_interrupt.cpp -o $(CURDIR)/$(BUILD_BENCH)/module/bench_write_floor.oct
bench: bench-module
	@scripts/ensure_deps.sh libbenchmark-dev
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DMEKOLIT_BENCH=ON >/dev/null
	cmake --build $(BUILD_BENCH) -j $(JOBS) --target mekolit_micro
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_summary('$(BUILD_BENCH)/module', '$(BUILD_BENCH)/results_summary.md', 'band_gib', $(BENCH_BAND_GIB), 'peer_gib', $(BENCH_PEER_GIB));"
	printf '## Microbenchmarks\n\n`%s`\n\n```\n' "$(BENCH_MICRO)" >> $(BUILD_BENCH)/results_summary.md
	$(BENCH_MICRO) --benchmark_color=false 2>&1 | tee -a $(BUILD_BENCH)/results_summary.md
	printf '```\n' >> $(BUILD_BENCH)/results_summary.md
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_merge_results('bench/results.md', '$(BUILD_BENCH)/results_summary.md', 'first');"
bench-detail: bench-module
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_assembly('$(BUILD_BENCH)/module', $(BENCH_BAND_GIB), '$(BUILD_BENCH)/results_detail.md');"
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_csc('$(BUILD_BENCH)/module', $(BENCH_CSC_GIB), '$(BUILD_BENCH)/results_detail.md');"
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_merge_results('bench/results.md', '$(BUILD_BENCH)/results_detail.md');"

# mekolit_csc on ten-node tetrahedra (1e5 and more) against a vectorized
# peer, within BENCH_SOLID_GIB GiB; appends its section to bench/results.md
# (make bench keeps that section).
BENCH_SOLID_GIB ?= 5
bench-solid: module
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_solid('toolbox', 'bench/results.md', 'gib', $(BENCH_SOLID_GIB));"

# The toolbox at size: mekolit_read_msh and mekolit_plot timed on gmsh
# meshes of about 1e5 elements, mekolit_plot, mekolit_vtk and
# mekolit_write_msh up to 1e6 elements, and the peak memory of mekolit_sparse on a
# band of BENCH_SPARSE_GIB GiB; the rows go to the section "Toolbox at size"
# of bench/results.md (make bench keeps that section).
BENCH_SPARSE_GIB ?= 1
bench-toolbox: module toolbox-deps
	$(OCTAVE_GL_RUN) --eval "addpath('bench'); bench_toolbox('toolbox', 'current', 'bench/results.md');"
	$(OCTAVE_GL_RUN) --eval "addpath('bench'); bench_export('toolbox', 'current', 'bench/results.md');"
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_sparse_peak('toolbox', $(BENCH_SPARSE_GIB), 'bench/results.md');"

# mekolit_read_msh (ASCII and binary gmsh files) and mekolit_renumber against
# mekolit_csc on gmsh meshes of tetrahedra at 1e5 and 1e6 elements: its own
# section of bench/results.md (the largest call takes about 7 GB)
bench-read: module toolbox-deps
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_read_renumber('toolbox', 'bench/results.md');"

# mekolit_solve against K\f, each solve in a fresh process (one large case
# at a time; the largest peaks near 6 GB): its own section of bench/results.md
bench-solve: module
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_solve('$(CURDIR)/toolbox', 'bench/results.md', '$(BENCH_SOLVE_SIZES)', '$(BENCH_SOLVE_ONLY)');"

# mekolit-mpi at size (bench/bench_mpi.m, its own section of
# bench/results.md): the system on four ranks against mekolit_csc, strong
# scaling at 1, 2, 4 and 8 ranks on a block of hexahedra of BENCH_MPI_DOFS
# DOFs, and a block of BENCH_MPI_LIMIT_DOFS under a per-rank limit of
# BENCH_MPI_LIMIT_MIB MiB of virtual memory on 1 and 4 ranks (0: 95 % of its
# matrix). The largest part (eight ranks) takes about 18 GB in all at 5e6
# DOFs (BENCH_MPI_DOFS=2000000: about 8 GB).
BENCH_MPI_DOFS       ?= 5000000
BENCH_MPI_LIMIT_DOFS ?= 2000000
BENCH_MPI_LIMIT_MIB  ?= 0
bench-mpi: module mpi
	$(OCTAVE_RUN) --eval "addpath('bench'); bench_mpi('$(CURDIR)/toolbox', 'bench/results.md', $(BENCH_MPI_DOFS), $(BENCH_MPI_LIMIT_DOFS), $(BENCH_MPI_LIMIT_MIB));"

fuzz-build:
	@scripts/ensure_deps.sh $(BASE_PACKAGES) $(FUZZ_PACKAGES)
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEKOLIT_FUZZ=ON >/dev/null
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target mekolit_fuzz mekolit_fuzz_corpus mekolit_solve_fuzz mekolit_fuzz_matrix_file

# then the reader of mekolit-mpi's model file for FUZZ_MODEL_FILE_SECONDS
FUZZ_MODEL_FILE_SECONDS ?= 120
fuzz: fuzz-build
	fuzz/run_fuzz.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)
	fuzz/run_fuzz.sh $(BUILD_FUZZ) $(FUZZ_SECONDS) mekolit_solve_fuzz fuzz/corpus_solve
	fuzz/run_fuzz.sh $(BUILD_FUZZ) $(FUZZ_MODEL_FILE_SECONDS) mekolit_fuzz_matrix_file fuzz/corpus_matrix_file

# Coverage of the module's sources reached by the corpus so far.
fuzz-coverage: fuzz-build
	fuzz/coverage.sh $(BUILD_FUZZ) $(BUILD_FUZZ)/corpus fuzz/corpus

# Rewrites the committed seed corpus from the model generator.
fuzz-corpus: fuzz-build
	rm -f fuzz/corpus/*
	$(BUILD_FUZZ)/mekolit_fuzz_corpus fuzz/corpus

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_TSAN) $(BUILD_FUZZ) toolbox/build toolbox/*.oct toolbox/*.mex toolbox/mex
	rm -rf $(BUILD_MPI) toolbox/mekolit-mpi

# Octave package: make dist writes mekolit-<version>.tar.gz (pkg install it);
# package-test installs it into a temporary prefix and compares it with the
# repository build; matlab-check looks for Octave-only syntax in toolbox/ and
# examples/.
.PHONY: dist package-test matlab-check dist-clean
dist:
	@scripts/make_dist.sh
package-test: module toolbox-deps
	@tests/package/install_round_trip.sh
matlab-check: deps
	@$(OCTAVE_RUN) --eval "addpath ('tests/octave'); check_matlab_syntax ('toolbox', 'examples')"
test: matlab-check package-test
dist-clean:
	rm -f mekolit-*.tar.gz
clean: dist-clean
