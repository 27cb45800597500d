"""Reads a .vtu file with VTK's own XML reader (or with meshio) and saves
what it read into a .mat file for the Octave tests.

    /usr/bin/python3 read_vtu.py vtk|meshio in.vtu out.mat

Saved: points (n x 3), types, connectivity (0-based, cell after cell),
offsets (end of each cell), point_data, cell_data and field_data (structs
of arrays, one row per point or cell).
"""
import sys

import numpy as np
import scipy.io


def read_vtk(name):
    import vtk
    from vtk.util.numpy_support import vtk_to_numpy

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
    return out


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
    data = read_vtk(name) if how == "vtk" else read_meshio(name)
    for key in ("point_data", "cell_data", "field_data"):
        if not data[key]:
            data[key] = {"none_": np.zeros((0, 0))}
    scipy.io.savemat(out, data, long_field_names=True)


if __name__ == "__main__":
    main()
