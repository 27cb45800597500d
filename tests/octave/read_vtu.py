"""Reads a .vtu file with VTK's own XML reader (or with meshio) and saves
what it read into a .mat file for the Octave tests.

    /usr/bin/python3 read_vtu.py vtk|meshio in.vtu out.mat
    /usr/bin/python3 read_vtu.py pvd in.pvd out.mat
    /usr/bin/python3 read_vtu.py pvtu in.pvtu out.mat

Saved: points (n x 3), types, connectivity (0-based, cell after cell),
offsets (end of each cell), point_data, cell_data and field_data (structs
of arrays, one row per point or cell); with VTK also cell_size, the
length, area or volume of each cell.  A parallel file (.pvtu) is read by
VTK's parallel reader, its pieces one after the other.  For a collection: steps, one such
struct per data set in the order of the time steps, with its timestep.
"""
import sys

import numpy as np
import scipy.io


def read_vtk(name, parallel=False):
    import vtk
    from vtk.util.numpy_support import vtk_to_numpy

    if parallel:
        reader = vtk.vtkXMLPUnstructuredGridReader()
    else:
        reader = vtk.vtkXMLUnstructuredGridReader()
    reader.SetFileName(name)
    reader.Update()
    if reader.GetErrorCode() != 0:
        raise SystemExit("VTK could not read " + name)
    grid = reader.GetOutput()
    out = {
        "points": vtk_to_numpy(grid.GetPoints().GetData()).astype(float),
        "types": vtk_to_numpy(grid.GetCellTypesArray()).astype(float),
    }
    cells = grid.GetCells()
    out["connectivity"] = vtk_to_numpy(cells.GetConnectivityArray()).astype(float)
    out["offsets"] = vtk_to_numpy(cells.GetOffsetsArray()).astype(float)[1:]

    def arrays(data):
        d = {}
        for i in range(data.GetNumberOfArrays()):
            a = data.GetAbstractArray(i)
            d[a.GetName()] = vtk_to_numpy(a).astype(float)
        return d

    out["point_data"] = arrays(grid.GetPointData())
    out["cell_data"] = arrays(grid.GetCellData())
    out["field_data"] = arrays(grid.GetFieldData())
    # the length, area or volume of every cell, as VTK integrates it over
    # the cell's shape (so a node in the wrong place shows)
    sizes = vtk.vtkCellSizeFilter()
    sizes.SetInputData(grid)
    sizes.Update()
    measured = sizes.GetOutput().GetCellData()
    out["cell_size"] = sum(vtk_to_numpy(measured.GetArray(k)).astype(float)
                           for k in ("Length", "Area", "Volume"))
    return out


def read_pvd(name):
    """The data sets of a collection in the order of their time steps."""
    import os
    from xml.etree import ElementTree

    root = ElementTree.parse(name).getroot()
    sets = root.find("Collection").findall("DataSet")
    sets.sort(key=lambda d: float(d.get("timestep")))
    folder = os.path.dirname(name)
    steps = np.empty(len(sets), object)
    for i, d in enumerate(sets):
        steps[i] = read_vtk(os.path.join(folder, d.get("file")))
        steps[i]["timestep"] = float(d.get("timestep"))
        for key in ("point_data", "cell_data", "field_data"):
            if not steps[i][key]:
                steps[i][key] = {"none_": np.zeros((0, 0))}
    return {"steps": steps}


def read_meshio(name):
    import meshio

    mesh = meshio.read(name)
    ids = {"line": 3, "triangle": 5, "quad": 9, "triangle6": 22, "quad8": 23,
           "tetra": 10, "tetra10": 24, "hexahedron": 12, "hexahedron20": 25}
    types, conn, counts = [], [], []
    for block in mesh.cells:
        types += [ids[block.type]] * len(block.data)
        conn.append(block.data.reshape(-1))
        counts += [block.data.shape[1]] * len(block.data)
    cell_data = {k: np.concatenate(v) for k, v in mesh.cell_data.items()}
    return {
        "points": mesh.points.astype(float),
        "types": np.array(types, float),
        "connectivity": np.concatenate(conn).astype(float),
        "offsets": np.cumsum(counts).astype(float),
        "point_data": {k: np.asarray(v, float) for k, v in mesh.point_data.items()},
        "cell_data": {k: np.asarray(v, float) for k, v in cell_data.items()},
        "field_data": {k: np.asarray(v, float) for k, v in mesh.field_data.items()},
    }


def main():
    how, name, out = sys.argv[1:4]
    readers = {"vtk": read_vtk, "meshio": read_meshio, "pvd": read_pvd,
               "pvtu": lambda n: read_vtk(n, parallel=True)}
    data = readers[how](name)
    for key in ("point_data", "cell_data", "field_data"):
        if key in data and not data[key]:
            data[key] = {"none_": np.zeros((0, 0))}
    scipy.io.savemat(out, data, long_field_names=True)


if __name__ == "__main__":
    main()
